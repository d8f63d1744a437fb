#pragma once
// What is worked out from the whole loaded application on first use (the reference index):
// the controller holds it and throws it away with the object model, at each load and
// Refresh. The folders above browser define what it is.

namespace tavimor {

class ApplicationIndex {
 public:
  virtual ~ApplicationIndex() = default;
};

}  // namespace tavimor
