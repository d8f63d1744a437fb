#pragma once
// Whole-file reading and safe replacement of a file's contents. Every file the program
// writes (the settings file, PB.INI, the registry store) goes through replaceFileContents,
// so a crash or a full disk never leaves half a file behind.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tavimor {

enum class ReadStatus { Ok, Missing, Failed };

// The largest text file of ours read (settings file, PB.INI, target and workspace files):
// a larger one is refused, since nothing real comes near it and its copies would cost
// many times its size.
inline constexpr size_t kLargestTextFile = size_t{16} << 20;

// Reads the whole file. Missing: the file (or a directory on its path) does not exist.
// Failed: it exists but cannot be read (a directory, no permission, an I/O error, more than
// maxBytes bytes); *error then names the file and the reason. `contents` is cleared unless
// the read succeeded.
ReadStatus readWholeFile(const std::string& path, std::string& contents, std::string* error = nullptr,
                         size_t maxBytes = SIZE_MAX);

// Replaces the whole contents of `path` with `contents`:
//  - a symbolic link is followed, and its final target is the file replaced; but a link
//    owned by another user (not root) in a directory that others can write is a refused
//    write, since whoever planted it chose the file we would replace;
//  - an existing target that is read-only (no write bit in its mode) or not writable, or a
//    target in a read-only directory, is a refused write, whoever runs the program;
//  - the new contents go to a temporary file beside the target, which gets the target's
//    mode (and owner, where allowed; a new file gets 0666 less the umask), is flushed to
//    disk and then renamed over the target;
//  - temporary files of the target that an earlier write left when it was killed (ours,
//    older than this process, their writer gone) are removed first.
// The directory must exist. On failure the target is unchanged, false is returned,
// *error holds a text that names the file and the reason, and *reason the reason alone
// ("Permission denied", "the file is read-only").
// A writer of many files at once passes FlushLater and calls flushFileSystemOf once at the
// end: each file is still replaced whole, and one flush makes them all durable.
enum class FlushToDisk { Now, Later };
bool replaceFileContents(const std::string& path, std::string_view contents, std::string* error = nullptr,
                         std::string* reason = nullptr, FlushToDisk flush = FlushToDisk::Now);

// Writes a file that does not exist yet, for a writer of many new files (an export into an
// empty folder): made under its own name, never through a link or over a file that exists.
// Created when written whole; Exists when the name is taken (by a file, a link or a folder),
// for the caller to replace it instead; Failed with the reason in *error otherwise, leaving
// nothing behind. Like FlushToDisk::Later, the caller flushes the file system at the end.
enum class NewFile { Created, Exists, Failed };
NewFile writeNewFile(const std::string& path, std::string_view contents, std::string* error = nullptr);

// Flushes every file written on the file system that holds `path` to disk.
void flushFileSystemOf(const std::string& path);

// The directory that holds `path` ("." for a bare name).
std::string directoryOf(const std::string& path);

// The file that a write of `path` replaces: `path` with its symbolic links followed as
// replaceFileContents follows them. False, with *error and *reason as above, when a link
// may not be followed.
bool writeTarget(const std::string& path, std::string& target, std::string* error = nullptr,
                 std::string* reason = nullptr);

}  // namespace tavimor
