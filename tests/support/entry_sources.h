#pragma once
// Exported source texts of small PowerBuilder entries, as a library holds them (CR LF line
// ends, no export header), for fixtures of the load pipeline.

#include <string>
#include <vector>

namespace tavimor::testing {

// An application with one built-in global and a create event.
inline std::string applicationSource(const std::string& name) {
  return "forward\r\nglobal type " + name + " from application\r\nend type\r\nglobal transaction sqlca\r\n" +
         "end forward\r\n\r\nglobal type " + name + " from application\r\nend type\r\nglobal " + name + " " + name +
         "\r\n\r\non " + name + ".create\r\nsqlca = create transaction\r\nend on\r\n";
}

// A class of a library (window, menu, user object) with one instance variable and an open
// event; `extra` is put between the variables and the event.
inline std::string classSource(const std::string& name, const std::string& ancestor,
                               const std::string& variable = "ii_count", const std::string& extra = "") {
  return "forward\r\nglobal type " + name + " from " + ancestor + "\r\nend type\r\nend forward\r\n\r\nglobal type " +
         name + " from " + ancestor + "\r\nend type\r\nglobal " + name + " " + name +
         "\r\n\r\ntype variables\r\ninteger " + variable + "\r\nend variables\r\n\r\n" + extra + "event open;" +
         variable + " = 1\r\nend event\r\n";
}

// A class with members: the lines of its shared and instance variable sections (a section
// without lines is left out) and its function prototypes ("public function integer of_a ()",
// "public subroutine of_b ()"), each given a one-line body.
inline std::string classWithMembersSource(const std::string& name, const std::string& ancestor,
                                          const std::vector<std::string>& shared,
                                          const std::vector<std::string>& instance,
                                          const std::vector<std::string>& prototypes) {
  auto section = [](const std::string& header, const std::vector<std::string>& lines, const std::string& end) {
    if (lines.empty()) return std::string();
    std::string text = header + "\r\n";
    for (const std::string& line : lines) text += line + "\r\n";
    return text + end + "\r\n\r\n";
  };
  std::string text = "forward\r\nglobal type " + name + " from " + ancestor + "\r\nend type\r\nend forward\r\n\r\n" +
                     section("shared variables", shared, "end variables") + "global type " + name + " from " +
                     ancestor + "\r\nend type\r\nglobal " + name + " " + name + "\r\n\r\n" +
                     section("type variables", instance, "end variables") +
                     section("forward prototypes", prototypes, "end prototypes");
  for (const std::string& prototype : prototypes) {
    const bool subroutine = prototype.find(" subroutine ") != std::string::npos;
    text += prototype + (subroutine ? ";return\r\nend subroutine\r\n\r\n" : ";return 1\r\nend function\r\n\r\n");
  }
  return text;
}

inline std::string functionSource(const std::string& name) {
  return "global type " + name +
         " from function_object\r\nend type\r\n\r\nforward prototypes\r\nglobal function integer " + name +
         " ()\r\nend prototypes\r\n\r\nglobal function integer " + name + " ();return 1\r\nend function\r\n";
}

}  // namespace tavimor::testing
