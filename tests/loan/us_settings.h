#pragma once

#include "loan.h"

// United States English: "$" before the amount, negatives in parentheses, "," and ".".
inline loan::CurrencySettings UsSettings() { return {"$", 0, 0, ",", "."}; }
