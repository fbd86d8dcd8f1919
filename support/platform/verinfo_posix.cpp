#include "platform/verinfo.h"

namespace verinfo {

std::optional<VersionBlock> ProgramVersionBlock() {
    return BuiltInVersionBlock();
}

} // namespace verinfo
