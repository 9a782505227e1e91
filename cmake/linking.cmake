# How the programs are linked. The C++ runtime is linked in statically: loading it as a
# shared library costs about ten times as much as everything else a whole run does.
# Sanitizer builds keep the shared runtime, which the sanitizers' own runtimes expect.
# On Windows everything is linked in, so that each .exe runs alone, with no DLL beside it.
add_library(chemtools_linking INTERFACE)
if(WIN32)
  target_link_options(chemtools_linking INTERFACE -static)
elseif(NOT CHEMTOOLS_SANITIZE)
  target_link_options(chemtools_linking INTERFACE -static-libstdc++ -static-libgcc)
endif()
