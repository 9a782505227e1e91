# How the programs are linked. The C++ runtime is linked in statically: loading it as a
# shared library costs about ten times as much as everything else a whole run does.
# Sanitizer builds keep the shared runtime, which the sanitizers' own runtimes expect.
# On Windows everything is linked in, so that each .exe runs alone, with no DLL beside it.
#
# Where the static libm is there (libc6-dev), its few functions that the programs and the
# runtime's number conversions use (nextafter; fegetround and fesetround, which the runtime
# asks for, hence -u, as it comes after libm in the link) are linked in too: loading libm.so
# for them costs about an eighth of a whole dialogue run.
add_library(chemtools_linking INTERFACE)
if(WIN32)
  target_link_options(chemtools_linking INTERFACE -static)
elseif(NOT CHEMTOOLS_SANITIZE)
  target_link_options(chemtools_linking INTERFACE -static-libstdc++ -static-libgcc)
  find_file(CHEMTOOLS_STATIC_LIBM libm.a PATHS ${CMAKE_C_IMPLICIT_LINK_DIRECTORIES} ${CMAKE_CXX_IMPLICIT_LINK_DIRECTORIES}
            NO_DEFAULT_PATH)
  if(CHEMTOOLS_STATIC_LIBM)
    target_link_options(chemtools_linking INTERFACE -Wl,-u,fegetround -Wl,-u,fesetround)
    target_link_libraries(chemtools_linking INTERFACE -l:libm.a)
  endif()
endif()
