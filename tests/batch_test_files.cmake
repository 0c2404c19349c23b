# Writes one compilation unit for a batch of test files (cmake -DLIST=<file of paths> -DOUT=<unit> -P ...).
#
# Each test file goes into a namespace of its own, and inside it into an anonymous one, so the helpers of
# two files never meet however alike their names; a test file's own includes would then land inside that
# namespace, so every header any file of the batch includes is included first, at file scope, and the
# file's own includes find it already read (every header has #pragma once or a guard). A quoted include is
# looked for beside its file first, as the compiler does.
file(READ "${LIST}" files)
set(headers "")
set(bodies "")
set(index 0)
foreach(file IN LISTS files)
  get_filename_component(dir "${file}" DIRECTORY)
  file(STRINGS "${file}" includes REGEX "^#include[ \t]")
  foreach(line IN LISTS includes)
    if(line MATCHES "^#include[ \t]+\"([^\"]+)\"")
      set(beside "${dir}/${CMAKE_MATCH_1}")
      if(EXISTS "${beside}")
        set(line "#include \"${beside}\"")
      endif()
    endif()
    string(FIND "${headers}" "${line}\n" seen)
    if(seen EQUAL -1)
      string(APPEND headers "${line}\n")
    endif()
  endforeach()
  string(APPEND bodies "namespace zolm_test_file_${index} {\nnamespace {\n#include \"${file}\"\n}\n}\n")
  math(EXPR index "${index} + 1")
endforeach()
set(unit "// Generated from ${LIST}: do not edit.\n${headers}${bodies}")
file(WRITE "${OUT}" "${unit}")
