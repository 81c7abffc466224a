#pragma once

#include <optional>

namespace vantrel {

// `vantrel --help` and `vantrel --version` (also -h and -V), answered on standard output before any window
// or display is needed. The exit status when the arguments ask for one of them, none otherwise: the window
// then opens and Qt takes its own options (-platform, -style, ...).
std::optional<int> answerInformationRequest(int argc, char** argv);

} // namespace vantrel
