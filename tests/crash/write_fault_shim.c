/* Preloaded into a marjolet-cli run by the crash tests: counts the calls that
 * change files and, on request, kills the process before one of them or makes
 * the disk look full from one of them on.
 *
 *   MJ_KILL_AT=k          SIGKILL before the k-th changing call is made
 *   MJ_ENOSPC_AT=k        the k-th write growing a file, and every later one,
 *                         fails with ENOSPC
 *   MJ_WRITE_COUNT_FILE=p at exit, "<changing calls> <growing writes>\n" is
 *                         written to p, so a driver knows how far to sweep
 *   MJ_CALL_LOG=p         one line per changing call, "<call> <path>", is
 *                         written to p, so a driver can pick the calls that
 *                         put files in place
 *
 * Changing calls are the writes, truncations and syncs of regular files and
 * the renames, links and unlinks (remove() too) of paths. The standard
 * streams, terminals and pipes are not counted: console output is no part of
 * a cookbook. Buffered stdio streams write from inside the C library, where no
 * preload reaches, and open(O_TRUNC) is not counted; the cookbook store writes
 * through the calls below, and whatever an uncounted call did is visible at
 * the next counted one. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

/* The counters live as long as the process: the calls they count come from
 * anywhere in it. */
static struct {
  long killAt;
  long enospcAt;
  const char* countFile;
  int callLog;
  long changingCalls;
  long growingWrites;
  pthread_mutex_t lock;
} shim = {0, 0, NULL, -1, 0, 0, PTHREAD_MUTEX_INITIALIZER};

static pthread_once_t settingsOnce = PTHREAD_ONCE_INIT;

static long EnvNumber(const char* name) {
  const char* text = getenv(name);
  return text != NULL ? strtol(text, NULL, 10) : 0;
}

static void ReadSettings(void) {
  shim.killAt = EnvNumber("MJ_KILL_AT");
  shim.enospcAt = EnvNumber("MJ_ENOSPC_AT");
  shim.countFile = getenv("MJ_WRITE_COUNT_FILE");
  const char* callLog = getenv("MJ_CALL_LOG");
  if (callLog != NULL && callLog[0] != '\0')
    shim.callLog = open(callLog, O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0644);
}

typedef ssize_t (*WriteFn)(int, const void*, size_t);
typedef ssize_t (*PwriteFn)(int, const void*, size_t, off_t);
typedef ssize_t (*Pwrite64Fn)(int, const void*, size_t, off64_t);
typedef ssize_t (*WritevFn)(int, const struct iovec*, int);
typedef int (*FtruncateFn)(int, off_t);
typedef int (*TruncateFn)(const char*, off_t);
typedef int (*PathPairFn)(const char*, const char*);
typedef int (*RenameatFn)(int, const char*, int, const char*);
typedef int (*Renameat2Fn)(int, const char*, int, const char*, unsigned int);
typedef int (*LinkatFn)(int, const char*, int, const char*, int);
typedef int (*PathFn)(const char*);
typedef int (*UnlinkatFn)(int, const char*, int);
typedef int (*SyncFn)(int);

/* The C library's own definitions, found on first use. */
static WriteFn real_write;
static PwriteFn real_pwrite;
static Pwrite64Fn real_pwrite64;
static WritevFn real_writev;
static FtruncateFn real_ftruncate;
static TruncateFn real_truncate;
static PathPairFn real_rename;
static RenameatFn real_renameat;
static Renameat2Fn real_renameat2;
static PathPairFn real_link;
static LinkatFn real_linkat;
static PathFn real_unlink;
static UnlinkatFn real_unlinkat;
static PathFn real_remove;
static SyncFn real_fsync;
static SyncFn real_fdatasync;

static void Resolve(void** slot, const char* name) {
  if (*slot == NULL) *slot = dlsym(RTLD_NEXT, name);
}

#define REAL(name) (Resolve((void**)&real_##name, #name), real_##name)

/* The standard streams are the console, whatever they are redirected to. */
static int IsConsole(int fd) {
  return fd <= STDERR_FILENO;
}

static int IsRegularFile(int fd) {
  struct stat st;
  return fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
}

static void Say(const char* text) {
  REAL(write)(STDERR_FILENO, text, strlen(text));
}

static const char* FdPath(int fd, char* path, size_t size) {
  char link[64];
  snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  const ssize_t n = readlink(link, path, size - 1);
  path[n > 0 ? n : 0] = '\0';
  return path;
}

/* Names the call the process dies before, so that a failing sweep step can be
 * traced to the operation it cut short. */
static void DieBefore(long k, const char* call, int fd, const char* path) {
  char target[512];
  char line[700];
  snprintf(line, sizeof line, "write_fault_shim: killed before call %ld, %s %s\n", k, call,
           path != NULL ? path : FdPath(fd, target, sizeof target));
  Say(line);
  raise(SIGKILL);
}

/* Names the file of the first refused write, for the same reason. */
static void SayFullDisk(long k, int fd) {
  char target[512];
  char line[600];
  snprintf(line, sizeof line, "write_fault_shim: disk full from growing write %ld, %s\n", k,
           FdPath(fd, target, sizeof target));
  Say(line);
}

static void LogCall(const char* call, int fd, const char* path) {
  char target[512];
  char line[600];
  const int n = snprintf(line, sizeof line, "%s %s\n", call,
                         path != NULL ? path : FdPath(fd, target, sizeof target));
  REAL(write)(shim.callLog, line, (size_t)n < sizeof line ? (size_t)n : sizeof line - 1);
}

/* Counts one changing call and dies when it is the chosen one. */
static void CountCall(const char* call, int fd, const char* path) {
  pthread_once(&settingsOnce, ReadSettings);
  pthread_mutex_lock(&shim.lock);
  const long k = ++shim.changingCalls;
  if (shim.callLog >= 0) LogCall(call, fd, path);
  pthread_mutex_unlock(&shim.lock);
  if (k == shim.killAt) DieBefore(k, call, fd, path);
}

/* The bookkeeping leaves errno as the program set it. */
static void CountFdCall(const char* call, int fd) {
  const int savedErrno = errno;
  if (!IsConsole(fd) && IsRegularFile(fd)) CountCall(call, fd, NULL);
  errno = savedErrno;
}

/* Whether the bytes [offset, offset + length) reach past the end of the file;
 * offset -1 stands for the file position of a plain write. */
static int Grows(int fd, off_t offset, size_t length) {
  struct stat st;
  if (length == 0 || IsConsole(fd) || fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return 0;
  if (offset < 0) {
    if (fcntl(fd, F_GETFL) & O_APPEND) return 1;
    offset = lseek(fd, 0, SEEK_CUR);
    if (offset < 0) return 0;
  }
  return offset + (off_t)length > st.st_size;
}

/* Counts a write that grows a file; true when the full disk refuses it. */
static int DiskFull(int fd, off_t offset, size_t length) {
  const int savedErrno = errno;
  const int grows = Grows(fd, offset, length);
  errno = savedErrno;
  if (!grows) return 0;
  pthread_once(&settingsOnce, ReadSettings);
  pthread_mutex_lock(&shim.lock);
  const long k = ++shim.growingWrites;
  pthread_mutex_unlock(&shim.lock);
  if (shim.enospcAt <= 0 || k < shim.enospcAt) return 0;
  if (k == shim.enospcAt) SayFullDisk(k, fd);
  errno = ENOSPC;
  return 1;
}

ssize_t write(int fd, const void* buffer, size_t count) {
  CountFdCall("write", fd);
  if (DiskFull(fd, -1, count)) return -1;
  return REAL(write)(fd, buffer, count);
}

ssize_t pwrite(int fd, const void* buffer, size_t count, off_t offset) {
  CountFdCall("pwrite", fd);
  if (DiskFull(fd, offset, count)) return -1;
  return REAL(pwrite)(fd, buffer, count, offset);
}

ssize_t pwrite64(int fd, const void* buffer, size_t count, off64_t offset) {
  CountFdCall("pwrite64", fd);
  if (DiskFull(fd, offset, count)) return -1;
  return REAL(pwrite64)(fd, buffer, count, offset);
}

ssize_t writev(int fd, const struct iovec* vector, int count) {
  CountFdCall("writev", fd);
  size_t length = 0;
  for (int i = 0; i < count; ++i) length += vector[i].iov_len;
  if (DiskFull(fd, -1, length)) return -1;
  return REAL(writev)(fd, vector, count);
}

int ftruncate(int fd, off_t length) {
  CountFdCall("ftruncate", fd);
  struct stat st;
  if (length > 0 && fstat(fd, &st) == 0 && length > st.st_size &&
      DiskFull(fd, st.st_size, (size_t)(length - st.st_size)))
    return -1;
  return REAL(ftruncate)(fd, length);
}

int truncate(const char* path, off_t length) {
  CountCall("truncate", -1, path);
  return REAL(truncate)(path, length);
}

int rename(const char* from, const char* to) {
  CountCall("rename", -1, to);
  return REAL(rename)(from, to);
}

int renameat(int fromDir, const char* from, int toDir, const char* to) {
  CountCall("renameat", -1, to);
  return REAL(renameat)(fromDir, from, toDir, to);
}

int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned int flags) {
  CountCall("renameat2", -1, to);
  return REAL(renameat2)(fromDir, from, toDir, to, flags);
}

int link(const char* from, const char* to) {
  CountCall("link", -1, to);
  return REAL(link)(from, to);
}

int linkat(int fromDir, const char* from, int toDir, const char* to, int flags) {
  CountCall("linkat", -1, to);
  return REAL(linkat)(fromDir, from, toDir, to, flags);
}

int unlink(const char* path) {
  CountCall("unlink", -1, path);
  return REAL(unlink)(path);
}

int unlinkat(int dir, const char* path, int flags) {
  CountCall("unlinkat", -1, path);
  return REAL(unlinkat)(dir, path, flags);
}

/* remove() unlinks from inside the C library, out of a preload's reach. */
int remove(const char* path) {
  CountCall("remove", -1, path);
  return REAL(remove)(path);
}

int fsync(int fd) {
  CountFdCall("fsync", fd);
  return REAL(fsync)(fd);
}

int fdatasync(int fd) {
  CountFdCall("fdatasync", fd);
  return REAL(fdatasync)(fd);
}

__attribute__((destructor)) static void WriteCount(void) {
  pthread_once(&settingsOnce, ReadSettings);
  if (shim.countFile == NULL || shim.countFile[0] == '\0') return;
  const int fd = open(shim.countFile, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return;
  char line[64];
  const int n = snprintf(line, sizeof line, "%ld %ld\n", shim.changingCalls, shim.growingWrites);
  REAL(write)(fd, line, (size_t)n);
  close(fd);
}
