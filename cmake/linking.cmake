# How the programs are linked. The C++ runtime is linked in statically: loading it as a
# shared library costs about ten times as much as everything else a whole run does.
# Sanitizer builds keep the shared runtime, which the sanitizers' own runtimes expect.
add_library(chemtools_linking INTERFACE)
if(NOT CHEMTOOLS_SANITIZE AND NOT WIN32)
  target_link_options(chemtools_linking INTERFACE -static-libstdc++ -static-libgcc)
endif()
