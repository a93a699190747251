#pragma once

#include <QString>

class QLabel;

// Sets a label's caption and sizes the label to it (with its contents margins), its left edge
// fixed (its right edge in a right-to-left layout), as a caption label does; an empty caption keeps
// the size of one space.
void setCaption(QLabel* label, const QString& caption);
