#pragma once

#include <QString>

class QWidget;

// A modal message with the application's title, no icon and one OK button that Enter and
// Escape both press, centred on the screen. Returns when it is dismissed.
void showMessage(QWidget* parent, const QString& text);
