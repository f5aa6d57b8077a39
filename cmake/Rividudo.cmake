# Shared helpers for the project's CMake files.

# Where tests and tools find the shipped content and fixtures.
set(RVD_SOURCE_DIR "${CMAKE_SOURCE_DIR}")

# rvd_glob(<var> <dir>...): every .cpp below the given folders, sorted, re-globbed on build.
function(rvd_glob out)
  set(files)
  foreach(d ${ARGN})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${d}/*.cpp")
    list(APPEND files ${found})
  endforeach()
  list(SORT files)
  set(${out} ${files} PARENT_SCOPE)
endfunction()
