// File services of the layer for POSIX paths: OpenFile with its parse, exist, reopen and create
// modes and the low-level reads and writes, the directory listing of the file dialogs, UTF-8
// character stepping, and the safe write that never destroys the file it replaces.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/types.h"

typedef int HFILE;
#define HFILE_ERROR (-1)

// OpenFile modes. The access part (low bits) and the action bits combine.
#define OF_READ 0x0000
#define OF_WRITE 0x0001
#define OF_READWRITE 0x0002
#define OF_PARSE 0x0100
#define OF_DELETE 0x0200
#define OF_CREATE 0x1000
#define OF_EXIST 0x4000
#define OF_REOPEN 0x8000

// Room for a full POSIX path with its terminator; a longer path makes OpenFile fail.
#define OFS_MAXPATHNAME 1024

// The open-file record: OpenFile fills szPathName with the absolute path of the file it resolved,
// and OF_REOPEN opens exactly that path again. nErrCode holds the errno of the last failure.
struct OFSTRUCT {
    BYTE cBytes;
    BYTE fFixedDisk;
    WORD nErrCode;
    char szPathName[OFS_MAXPATHNAME];
};

// Resolves `fileName` against the current directory (or takes szPathName with OF_REOPEN) and
// carries out the mode:
//   OF_PARSE                 fills the record only; returns 0, or HFILE_ERROR for an empty name,
//                            a name ending in "/" or a path too long for the record.
//   OF_EXIST                 returns 0 when the file exists (and is a regular file) and, with
//                            OF_WRITE, can be opened for writing; HFILE_ERROR otherwise.
//   OF_EXIST | OF_CREATE     creates an empty file or truncates the existing one, then closes it.
//   OF_READ / OF_WRITE / OF_READWRITE   open an existing file; with OF_CREATE create or truncate.
// Returns an open handle (>= 1) for the opening modes, HFILE_ERROR on any failure.
HFILE OpenFile(LPCSTR fileName, OFSTRUCT* record, UINT mode);

// Reads up to `count` bytes; returns the number read (0 at the end), or (UINT)HFILE_ERROR.
UINT _lread(HFILE file, void* buffer, UINT count);
// Writes `count` bytes; returns the number written, which is short when the write fails part-way
// (or the injected failure is reached), or (UINT)HFILE_ERROR when nothing could be written.
UINT _lwrite(HFILE file, const void* buffer, UINT count);
// Closes the handle; 0 on success, HFILE_ERROR for a handle that is not open.
HFILE _lclose(HFILE file);

// Replaces the file at `path` (absolute or relative to the current directory) with `size` bytes
// of `data`: writes a temporary file in the same directory, flushes it to disk and renames it over
// the target. On any failure the temporary file is removed, the target is untouched, and false is
// returned. The injected write failure applies here too.
bool writeFileReplacing(const char* path, const void* data, size_t size);

// What reading a whole file came to.
enum class FileReading { READ, MISSING, NOT_REGULAR, TOO_LARGE, FAILED };
// Reads the file at `path` whole into `bytes` when it is a regular file of at most `most` bytes.
// It is opened without blocking, so a FIFO or a device is refused at once and never waited on;
// its size is taken from the open file before anything is allocated, and no more than `most`
// bytes are ever read, even from a file that grows meanwhile. `bytes` is emptied on any failure.
// This is the layer's own reading (settings, waves, recordings), not routed through the outside
// world of a recorded run.
FileReading readRegularFile(const char* path, size_t most, std::vector<uint8_t>& bytes);
// Opens `path` for writing from its start, made when missing, only when it is (or becomes) a
// regular file: never blocks on a FIFO, never truncates a device. The descriptor, or -1.
int openRegularForWriting(const char* path);

// Directory listing of the file dialogs.
#define DDL_READWRITE 0x0000
#define DDL_READONLY 0x0001
#define DDL_HIDDEN 0x0002
#define DDL_SYSTEM 0x0004
#define DDL_DIRECTORY 0x0010
#define DDL_ARCHIVE 0x0020
#define DDL_DRIVES 0x4000
#define DDL_EXCLUSIVE 0x8000

// `pathSpec` is a pattern with an optional directory part ("saves/*.QUB", "../*.QUB", "/tmp/*").
// The directory part, if any, becomes the current directory and is removed from pathSpec, which
// keeps only the pattern. With a list box id, the list box is emptied and filled, sorted, with the
// regular files whose names match the pattern (wildcards * and ?, letters in either case), then
// with DDL_DIRECTORY the subdirectories as "[name]" and the parent as "[..]" (not at the root).
// There are no drives on this system; DDL_DRIVES lists nothing. With a static id, the static
// shows the current directory. Returns nonzero on success, 0 when the directory cannot be entered
// or read (nothing is changed then).
int DlgDirList(HWND dialog, LPSTR pathSpec, int listBoxId, int staticId, UINT fileType);

// Copies the selected entry of the list box into `out` (at most `size` - 1 bytes) and returns
// TRUE when it is a directory ("[name]" becomes "name/"), FALSE for a file (the name as listed).
// With no selection, `out` is emptied and FALSE returned.
BOOL DlgDirSelectEx(HWND dialog, LPSTR out, int size, int listBoxId);
// The classic form, for buffers of at least OFS_MAXPATHNAME bytes.
BOOL DlgDirSelect(HWND dialog, LPSTR out, int listBoxId);

// Character sets: file names are UTF-8 on this system, so the OEM and ANSI sets are the same and
// OemToAnsi copies the text unchanged (it may work in place).
void OemToAnsi(LPCSTR oem, LPSTR ansi);
void AnsiToOem(LPCSTR ansi, LPSTR oem);
// Steps one whole character forward or back in UTF-8 text, never into the middle of a multi-byte
// character. AnsiNext stays on the terminator; AnsiPrev stays at `start`.
LPSTR AnsiNext(LPCSTR current);
LPSTR AnsiPrev(LPCSTR start, LPCSTR current);

// Test hooks. After this call, writes through the layer (_lwrite and writeFileReplacing) succeed
// for `bytes` more bytes in total and then fail as a full disk would; -1 switches it off.
void filesFailWritesAfter(long bytes);
// Makes the rename of writeFileReplacing fail (a read-only directory, for tests run as root).
void filesFailRename(bool fail);
// The steps of the replacing write, for failures injected one call at a time.
enum class FileStep { CREATE, WRITE, SHORT_WRITE, FSYNC, CLOSE, RENAME, COUNT };
// Makes call `nth` (0 the first) of the step, counted from the last clear, fail with `error`.
// SHORT_WRITE makes that write put out only half its bytes, as an interrupted write does.
void filesFailStep(FileStep step, int nth, int error);
// Forgets the injected step failures and restarts the counts.
void filesClearStepFailures();
