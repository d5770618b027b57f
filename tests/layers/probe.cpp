// Built only by the layer check (CMakeLists.txt here): one header, included as a file of the
// library it is built against would include it.
#include PROBE_HEADER
