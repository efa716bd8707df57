// Every allocation of a benchmark's process, counted: a frame's allocations are the difference
// between two readings around it.
#pragma once

namespace bench {

long Allocations();

}  // namespace bench
