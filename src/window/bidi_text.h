#pragma once

#include <QString>

// A text that must read left to right wherever it stands (an amount of money or a number among
// right-to-left words): isolated (LRI ... PDI), so that the bidirectional algorithm shows it as
// the regional settings wrote it, sign and symbol where they were.
QString isolatedLeftToRight(const QString& text);
