// Finding one resource of the program's table by type and name.
#pragma once

#include <gtest/gtest.h>

#include <cstring>

#include "app/resources/resources.h"

template <typename T>
const T* findResource(std::uintptr_t type, const char* name) {
  for (const host::ResourceEntry& entry : vektraResourceEntries()) {
    if (entry.type == type && std::strcmp(entry.name, name) == 0) return static_cast<const T*>(entry.data);
  }
  return nullptr;
}
