# Coverage for libFuzzer on every target of the project (clang only); the fuzz targets
# themselves link the fuzzer's main.
if(CHEMTOOLS_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
  add_link_options(-fsanitize=fuzzer-no-link)
endif()
