#pragma once
// Whether this program is a development build: one that reads the "config" resource, accepts
// --level and listens for cheats. The answer is fixed when the program is linked (see
// build_kind.cpp), so the same game libraries make both kinds of program.
namespace core {
bool IsDevelopmentBuild();
}  // namespace core
