#pragma once

// What Services reads of the services' own tables (ServiceTables.cpp), besides the channels
// and services Services.h gives everyone.

#include "plan/Services.h"

namespace Services::Tables {

// GMRS: a GMRS licensee's reading puts its channels first.
bool IsGmrs(const Service& service);
// A country's own marine plan, filled in its channels' number order (01A, 05A, 06, ...).
bool FillsInNumberOrder(const Service& service);

} // namespace Services::Tables
