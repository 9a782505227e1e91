# How the programs are linked. The C++ runtime is linked in statically: loading it as a
# shared library costs about ten times as much as everything else a whole run does.
# Sanitizer builds keep the shared runtime, which the sanitizers' own runtimes expect.
# On Windows everything is linked in, so that each .exe runs alone, with no DLL beside it.
#
# Where the static libm is there (libc6-dev), the programs (chemtools_program_linking) link in
# the two functions that the runtime's number conversions ask for (fegetround and fesetround,
# hence -u, as the runtime comes after libm in the link): loading libm.so for them costs about
# an eighth of a whole dialogue run. The tests keep libm.so: their reference values take the
# library's exp and log, whose static copies need the C library's private symbols.
add_library(chemtools_linking INTERFACE)
add_library(chemtools_program_linking INTERFACE)
target_link_libraries(chemtools_program_linking INTERFACE chemtools_linking)
if(WIN32)
  target_link_options(chemtools_linking INTERFACE -static)
elseif(NOT CHEMTOOLS_SANITIZE)
  target_link_options(chemtools_linking INTERFACE -static-libstdc++ -static-libgcc)
  find_file(CHEMTOOLS_STATIC_LIBM libm.a PATHS ${CMAKE_C_IMPLICIT_LINK_DIRECTORIES} ${CMAKE_CXX_IMPLICIT_LINK_DIRECTORIES}
            NO_DEFAULT_PATH)
  if(CHEMTOOLS_STATIC_LIBM)
    target_link_options(chemtools_program_linking INTERFACE -Wl,-u,fegetround -Wl,-u,fesetround)
    target_link_libraries(chemtools_program_linking INTERFACE -l:libm.a)
  endif()
endif()
