// What the fuzz targets share: input bytes as a reader of answers, and a process without
// a terminal.
#pragma once

#include <cstddef>
#include <cstdint>

// A descriptor, positioned at its start, that reads back exactly the given bytes.
int descriptor_holding(const std::uint8_t* data, std::size_t size);

#include "console.h"

using namespace console;

// Starts reader on a descriptor that holds the bytes, as the answers a dialogue reads.
// Returns the descriptor, for the caller to close.
int open_answers(InputReader& reader, const std::uint8_t* data, std::size_t size);

// Gives up the controlling terminal, so that nothing waits for a key, and sends the
// programs' output to /dev/null.
void detach_from_terminal();

// Makes and enters a fresh working directory in TMPDIR (or, without it, in the working
// directory), removed with what is in it when the process ends normally.
void enter_temporary_directory();

// Writes bytes to a file in the working directory.
void write_whole_file(const char* name, const std::uint8_t* data, std::size_t size);

// The start of every target that runs compconv: no terminal, the console layer set up, and
// a fresh working directory with a small element table (the example weights, a zero weight
// Zz and a duplicate symbol Fe).
void start_with_small_table();
