// Writing the sheet to standard output as one piece, with the system's own
// reason when that fails.
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "cli/heroes_table.h"

#ifdef _WIN32
#include <io.h>
#include <sys/stat.h>
#include <sys/types.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace vellmar::cli {

namespace {

constexpr int kStandardOutput = 1;

#ifdef _WIN32
using Offset = long long;
long long WriteSome(int fd, std::string_view text)
{
    return _write(fd, text.data(), static_cast<unsigned>(std::min<std::size_t>(text.size(), INT_MAX)));
}
bool IsRegularFile(int fd)
{
    struct _stat64 st {};
    return _fstat64(fd, &st) == 0 && (st.st_mode & _S_IFMT) == _S_IFREG;
}
Offset Size(int fd)
{
    struct _stat64 st {};
    return _fstat64(fd, &st) == 0 ? st.st_size : -1;
}
Offset Position(int fd) { return _lseeki64(fd, 0, SEEK_CUR); }
// Where the next write lands: the console's ">>" opens the file and seeks to
// its end once, and writes go to the offset from there.
Offset NextWriteAt(int fd) { return Position(fd); }
// A byte-range lock on Windows keeps every other writer out of that range,
// not only other runs of this tool; the take-back relies on its check alone.
int Lock(int) { return 0; }
bool TakeBack(int fd, Offset to)
{
    const errno_t error = _chsize_s(fd, to);
    if (error != 0) errno = error;
    return error == 0;
}
int Close(int fd) { return _close(fd); }
#else
using Offset = off_t;
long long WriteSome(int fd, std::string_view text) { return write(fd, text.data(), text.size()); }
bool IsRegularFile(int fd)
{
    struct stat st {};
    return fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
}
Offset Size(int fd)
{
    struct stat st {};
    return fstat(fd, &st) == 0 ? st.st_size : -1;
}
Offset Position(int fd) { return lseek(fd, 0, SEEK_CUR); }
Offset NextWriteAt(int fd)
{
    // Appended, each write lands at the end wherever the offset stands.
    const int flags = fcntl(fd, F_GETFL);
    return flags != -1 && (flags & O_APPEND) ? Size(fd) : Position(fd);
}
// Other runs of this tool that write to the same file wait for this one to
// have written or taken back. A record lock belongs to the process, so runs
// that share one open file (started together under one redirection) also
// wait; it goes with the descriptor's close. Returns 0 or the reason.
int Lock(int fd)
{
    struct flock whole {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    while (fcntl(fd, F_SETLKW, &whole) == -1)
        if (errno != EINTR) return errno;
    return 0;
}
bool TakeBack(int fd, Offset to)
{
    while (ftruncate(fd, to) != 0)
        if (errno != EINTR) return false;
    return true;
}
int Close(int fd) { return close(fd); }
#endif

// What a failed write leaves in a regular file that the sheet was extending.
struct Extension {
    Offset start = 0;       // the file's size before the first byte of the sheet
    Offset written = 0;     // bytes of the sheet written, in one run from `start`
    bool followed = false;  // other output came between or after them
    int unlocked = 0;       // why the file could not be locked; 0: it was
};

std::string Bytes(Offset n) { return std::to_string(n) + (n == 1 ? " byte" : " bytes"); }

// Takes back the sheet's bytes where only they can go: they are the file's
// end and no other run of the tool can write meanwhile. Otherwise they stay
// and the line says so, since cutting the file could remove others' output.
std::string TakeBackWhatWasWritten(int fd, Extension& e)
{
    if (e.written == 0) return {};
    if (!e.followed && Size(fd) != e.start + e.written) e.followed = true;
    const std::string stay = "; " + Bytes(e.written) + " of it stay in the file";
    if (e.followed) return stay + ", as other output followed them";
    if (e.unlocked != 0) return stay + ", as it could not be locked (" + std::strerror(e.unlocked) + ")";
    if (!TakeBack(fd, e.start)) return stay + ", which could not be cut back (" + std::strerror(errno) + ")";
    return {};
}

}  // namespace

std::string WriteToStandardOutput(std::string_view text)
{
    // Over a file's old content nothing can be put back, so only a sheet that
    // extends the file (a new one, or appended) is taken back.
    std::optional<Extension> extension;
    if (IsRegularFile(kStandardOutput)) {
        const int unlocked = Lock(kStandardOutput);
        if (const Offset at = NextWriteAt(kStandardOutput); at >= 0 && at == Size(kStandardOutput))
            extension = Extension{at, 0, false, unlocked};
    }
    while (!text.empty()) {
        const long long written = WriteSome(kStandardOutput, text);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            const int error = written < 0 ? errno : ENOSPC;
            std::string failure = std::strerror(error);
            if (extension) failure += TakeBackWhatWasWritten(kStandardOutput, *extension);
            return failure;
        }
        if (extension) {
            extension->written += written;
            // Where the bytes landed: right after the sheet's earlier ones, or
            // someone else's came first.
            if (Position(kStandardOutput) != extension->start + extension->written) extension->followed = true;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    // Some file systems report a failed write only when the file is closed.
    if (Close(kStandardOutput) != 0 && errno != EINTR) return std::strerror(errno);
    return {};
}

}  // namespace vellmar::cli
