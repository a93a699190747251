#pragma once

#include <QString>

class QLabel;

// Sets a label's caption and sizes the label to it, its left edge fixed, as a caption label
// does; an empty caption keeps the size of one space.
void SetCaption(QLabel* label, const QString& caption);
