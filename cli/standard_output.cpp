// Writing the sheet to standard output as one piece, with the system's own
// reason when that fails.
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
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
// Where the sheet would start in a regular file, when it would extend the
// file; -1 otherwise.
Offset EndToExtend(int fd)
{
    struct _stat64 st {};
    if (_fstat64(fd, &st) != 0 || (st.st_mode & _S_IFMT) != _S_IFREG) return -1;
    const Offset at = _lseeki64(fd, 0, SEEK_CUR);
    return at == st.st_size ? at : -1;
}
void TakeBack(int fd, Offset to) { _chsize_s(fd, to); }
int Close(int fd) { return _close(fd); }
#else
using Offset = off_t;
long long WriteSome(int fd, std::string_view text) { return write(fd, text.data(), text.size()); }
Offset EndToExtend(int fd)
{
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return -1;
    // Appended, the sheet starts at the end wherever the offset stands.
    const int flags = fcntl(fd, F_GETFL);
    const Offset at = flags != -1 && (flags & O_APPEND) ? st.st_size : lseek(fd, 0, SEEK_CUR);
    return at == st.st_size ? at : -1;
}
void TakeBack(int fd, Offset to)
{
    // Nothing more can be said if even this fails.
    [[maybe_unused]] const int ignored = ftruncate(fd, to);
}
int Close(int fd) { return close(fd); }
#endif

}  // namespace

std::string WriteToStandardOutput(std::string_view text)
{
    // Over a file's old content nothing can be put back, so only a sheet that
    // extends the file (a new one, or appended) is taken back.
    const Offset start = EndToExtend(kStandardOutput);
    while (!text.empty()) {
        const long long written = WriteSome(kStandardOutput, text);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            const int error = written < 0 ? errno : ENOSPC;
            if (start >= 0) TakeBack(kStandardOutput, start);
            return std::strerror(error);
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    // Some file systems report a failed write only when the file is closed.
    if (Close(kStandardOutput) != 0 && errno != EINTR) return std::strerror(errno);
    return {};
}

}  // namespace vellmar::cli
