// Must not compile: table AdditionalSalesFromTurnover has a float column, which the typed access
// does not cover, and the build names the table and the column.
#include "AdditionalSalesFromTurnoverAccess.h"
