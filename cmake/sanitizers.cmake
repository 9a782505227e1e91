# AddressSanitizer and UndefinedBehaviorSanitizer, for development and CI builds.
add_library(chemtools_sanitizers INTERFACE)
if(CHEMTOOLS_SANITIZE)
  set(_chemtools_sanitize_flags -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_compile_options(chemtools_sanitizers INTERFACE ${_chemtools_sanitize_flags})
  target_link_options(chemtools_sanitizers INTERFACE ${_chemtools_sanitize_flags})
endif()
