#pragma once
// The build's version text, shown by the development label and printed by --version.
namespace core {
const char* BuildVersion();
bool IsDevelopmentBuild();
}  // namespace core
