// A virtual X display of its own for the benchmarks of the real window,
// started on the first free display number and stopped with the object.
#pragma once

#include <string>

class XvfbDisplay {
 public:
  // WIDTHxHEIGHT; name() is empty when Xvfb is missing or failed to start.
  explicit XvfbDisplay(const std::string& size);
  ~XvfbDisplay();
  XvfbDisplay(const XvfbDisplay&) = delete;
  XvfbDisplay& operator=(const XvfbDisplay&) = delete;

  const std::string& name() const { return name_; }  // such as ":3"

 private:
  int pid_ = -1;
  std::string name_;
};
