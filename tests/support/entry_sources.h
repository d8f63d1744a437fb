#pragma once
// Exported source texts of small PowerBuilder entries, as a library holds them (CR LF line
// ends, no export header), for fixtures of the load pipeline.

#include <string>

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

inline std::string functionSource(const std::string& name) {
  return "global type " + name +
         " from function_object\r\nend type\r\n\r\nforward prototypes\r\nglobal function integer " + name +
         " ()\r\nend prototypes\r\n\r\nglobal function integer " + name + " ();return 1\r\nend function\r\n";
}

}  // namespace tavimor::testing
