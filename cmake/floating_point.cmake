# The programs' floating-point arithmetic, the same double under every compiler and target:
# no compiler may fuse a multiply and an add into one instruction (clang with -march=x86-64-v3
# and compilers for aarch64 would), so each operation is rounded on its own, as written.
# Nothing reads errno after arithmetic: a square root is the instruction alone, never a call
# into libm to set errno (the static libm's would take the C library's private errno).
# Linked privately as an INTERFACE target.
add_library(chemtools_floating_point INTERFACE)
target_compile_options(chemtools_floating_point INTERFACE -ffp-contract=off -fno-math-errno)
