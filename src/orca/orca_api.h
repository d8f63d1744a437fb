#pragma once
// The C interface of an ORCA library as the browser binds it at run time: the record
// layouts, the function types and the exported names. Our own ORCA library (src/orca)
// implements exactly this; the core only loads it by file name and looks the functions up.

#include <cstdint>

extern "C" {

using HPBORCA = void*;  // session handle, null when none

enum PbOrcaEntryType : int32_t {
  PBORCA_APPLICATION = 0,
  PBORCA_DATAWINDOW = 1,
  PBORCA_FUNCTION = 2,
  PBORCA_MENU = 3,
  PBORCA_QUERY = 4,
  PBORCA_STRUCTURE = 5,
  PBORCA_USEROBJECT = 6,
  PBORCA_WINDOW = 7,
  PBORCA_PIPELINE = 8,
  PBORCA_PROJECT = 9,
  PBORCA_PROXYOBJECT = 10,
  PBORCA_BINARY = 11,
};

enum PbOrcaResult : int32_t {
  PBORCA_OK = 0,
  PBORCA_INVALIDPARMS = -1,
  PBORCA_DUPOPERATION = -2,
  PBORCA_OBJNOTFOUND = -3,
  PBORCA_BADLIBRARY = -4,
  PBORCA_LIBLISTNOTSET = -5,
  PBORCA_LIBNOTINLIST = -6,
  PBORCA_LIBIOERROR = -7,
  PBORCA_OBJEXISTS = -8,
  PBORCA_INVALIDNAME = -9,
  PBORCA_BUFFERTOOSMALL = -10,
  PBORCA_COMPERROR = -11,
  PBORCA_LINKERROR = -12,
  PBORCA_CURRAPPLNOTSET = -13,
};

enum { PBORCA_MAXCOMMENT = 255 };  // characters; the buffers below hold UTF-8 cut to fit

// Handed to the directory callback once per entry.
struct PBORCA_DIRENTRY {
  char szComments[PBORCA_MAXCOMMENT + 1];  // UTF-8, NUL-terminated, cut at a character boundary
  int32_t lCreateTime;                     // seconds since 1970 UTC
  int32_t lEntrySize;
  const char* lpszEntryName;  // UTF-8, without extension
  int32_t otEntryType;        // PbOrcaEntryType
};

// Filled by PBORCA_LibraryEntryInformation.
struct PBORCA_ENTRYINFO {
  char szComments[PBORCA_MAXCOMMENT + 1];
  int32_t lCreateTime;
  int32_t lObjectSize;  // size of the compiled entry, 0 when there is none
  int32_t lSourceSize;  // size of the source as the library records it (its encoding), or the file's size
};

using PBORCA_LISTPROC = void (*)(PBORCA_DIRENTRY* entry, void* userData);

// Library paths are local file paths in UTF-8; names and texts are UTF-8.
using PBORCA_SessionOpen_t = HPBORCA (*)();
using PBORCA_SessionClose_t = void (*)(HPBORCA session);
using PBORCA_LibraryDirectory_t = int32_t (*)(HPBORCA session, const char* libraryPath, char* commentBuffer,
                                              int32_t commentBufferSize, PBORCA_LISTPROC callback, void* userData);
using PBORCA_LibraryEntryInformation_t = int32_t (*)(HPBORCA session, const char* libraryPath, const char* entryName,
                                                     int32_t entryType, PBORCA_ENTRYINFO* info);
using PBORCA_LibraryEntryExport_t = int32_t (*)(HPBORCA session, const char* libraryPath, const char* entryName,
                                                int32_t entryType, char* buffer, int32_t bufferSize);
// Our own addition: the code page ANSI libraries are decoded with (default 1252). Looked up
// by name like the others and skipped when a library lacks it.
using TAVIMOR_SetCodePage_t = void (*)(HPBORCA session, int32_t codePage);
// Our own addition: closes the files the session keeps open between calls (each library read
// keeps one open), for the end of a load or a search. Optional like the one above.
using TAVIMOR_CloseLibraryFiles_t = void (*)(HPBORCA session);
// Our own addition: the entry types whose directory records carry their comments, one bit
// (1 << type) each; all of them by default. A folder of exported source is listed without
// opening the files of the other types. Optional.
using TAVIMOR_SetDirectoryComments_t = void (*)(HPBORCA session, int32_t typeMask);

}  // extern "C"

namespace tavimor {
inline constexpr const char* kOrcaSessionOpen = "PBORCA_SessionOpen";
inline constexpr const char* kOrcaSessionClose = "PBORCA_SessionClose";
inline constexpr const char* kOrcaLibraryDirectory = "PBORCA_LibraryDirectory";
inline constexpr const char* kOrcaLibraryEntryInformation = "PBORCA_LibraryEntryInformation";
inline constexpr const char* kOrcaLibraryEntryExport = "PBORCA_LibraryEntryExport";
inline constexpr const char* kOrcaSetCodePage = "TAVIMOR_SetCodePage";
inline constexpr const char* kOrcaCloseLibraryFiles = "TAVIMOR_CloseLibraryFiles";
inline constexpr const char* kOrcaSetDirectoryComments = "TAVIMOR_SetDirectoryComments";
}  // namespace tavimor
