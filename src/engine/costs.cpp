/*
 * Keeps the one shared set of totals, made on first use.
 */
#include "engine/costs.h"

Costs& costs() {
    static Costs instance;
    return instance;
}
