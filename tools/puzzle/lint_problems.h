#pragma once
// Where lint writes its findings: one line per problem, "WHERE: WHAT", counted as they come.
#include <ostream>
#include <string>

namespace puzzle_tool {

struct LintSummary {
  int levels = 0;
  int problems = 0;
  bool unreadable = false;  // some file could not be read at all
};

class ProblemLog {
 public:
  ProblemLog(std::ostream& out, LintSummary& summary) : _out(out), _summary(summary) {}

  void Problem(const std::string& where, const std::string& what) {
    ++_summary.problems;
    _out << where << ": " << what << '\n';
  }
  // A problem a reader has already written as one line naming its file.
  void Line(const std::string& line) {
    ++_summary.problems;
    _out << line << '\n';
  }
  // A file that could not be read or parsed: `error` already names it.
  void Unreadable(const std::string& error) {
    ++_summary.problems;
    _summary.unreadable = true;
    _out << error << '\n';
  }

 private:
  std::ostream& _out;
  LintSummary& _summary;
};

}  // namespace puzzle_tool
