# Compiler warnings for the project's own targets, linked privately as an INTERFACE target.
add_library(chemtools_warnings INTERFACE)
target_compile_options(chemtools_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
                                                     -Wno-sign-conversion)
if(CHEMTOOLS_WARNINGS_AS_ERRORS)
  target_compile_options(chemtools_warnings INTERFACE -Werror)
endif()
