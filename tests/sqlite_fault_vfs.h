/*
 * Copies the system VFS's table and swaps in its own xOpen, so opening a file is where control
 * enters this class. Each opened file is a File header with the system's own file object right
 * behind it, and the method table handed to SQLite forwards from the outer object to the inner
 * one. `readOnly` is read when a file is opened, so set it before the connection opens; `diskFull`
 * is read at each write, truncation or index mapping and can be switched under an open connection.
 * SQLite keeps pointers into this object, so close connections before it is destroyed, and keep
 * one instance at a time.
 */
#pragma once
// Faults of the disk under SQLite, for tests that must be real even as root (where chmod does not
// stop a write): while installed, this VFS is SQLite's default and passes every call to the
// system's one, except that
// - with `diskFull`, every write, truncation or growth of the journal index fails as a full disk
//   does (SQLITE_FULL / SQLITE_IOERR_SHMSIZE);
// - with `readOnly`, every file is opened read-only, as it is when the file or folder has no
//   write permission.
// Only files under `folder` are affected; the rest of the process goes on as usual.
#include <sqlite3.h>
#include <sys/stat.h>

#include <filesystem>
#include <new>
#include <string>

namespace zarvok_test {

class FaultyDisk {
public:
    explicit FaultyDisk(std::filesystem::path folder) : folder_(std::move(folder).string()) {
        // A null name asks for the current default VFS; it is kept both to forward to and to
        // restore later.
        real_ = sqlite3_vfs_find(nullptr);
        vfs_ = *real_;
        vfs_.zName = "zarvok-faulty-disk";
        vfs_.pAppData = this;
        // SQLite reserves szOsFile bytes for a file, so the sum must cover both parts: with a
        // 56-byte header and a 120-byte system file, 176 bytes.
        vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
        vfs_.xOpen = &Open;
        // The 1 makes this the default, so code that opens a database without naming a VFS is
        // covered too.
        sqlite3_vfs_register(&vfs_, 1);
        current_ = this;
    }
    ~FaultyDisk() {
        sqlite3_vfs_unregister(&vfs_);
        sqlite3_vfs_register(real_, 1);
        current_ = nullptr;
    }
    // A copy would have its own tables while SQLite went on using the addresses inside the first
    // object.
    FaultyDisk(const FaultyDisk&) = delete;
    FaultyDisk& operator=(const FaultyDisk&) = delete;

    bool diskFull = false;
    bool readOnly = false;

private:
    // `base` has to stay the first member: SQLite passes a sqlite3_file pointer, and F casts it
    // back to the whole header.
    struct File {
        sqlite3_file base;
        sqlite3_file* real;
        bool affected;
        std::string shmPath;
    };
    static File& F(sqlite3_file* file) { return *reinterpret_cast<File*>(file); }
    static bool Full(sqlite3_file* file) { return F(file).affected && current_->diskFull; }

    static int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags,
                    int* outFlags) {
        auto& self = *static_cast<FaultyDisk*>(vfs->pAppData);
        File& f = F(file);
        // SQLite hands over raw memory and runs no constructors, so the string is built in place;
        // the failure branch below or xClose destroys it.
        new (&f.shmPath) std::string();
        f.real = reinterpret_cast<sqlite3_file*>(&f + 1);
        // SQLite passes a null name for temporary files, which are therefore left unaffected.
        f.affected = name && std::string(name).starts_with(self.folder_);
        if (f.affected && self.readOnly && (flags & SQLITE_OPEN_READWRITE)) {
            // CREATE is valid only together with READWRITE, so both go; a missing file then fails
            // to open instead of being created.
            flags &= ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
            flags |= SQLITE_OPEN_READONLY;
        }
        if (f.affected && (flags & SQLITE_OPEN_MAIN_DB)) f.shmPath = std::string(name) + "-shm";
        const int rc = self.real_->xOpen(self.real_, name, f.real, flags, outFlags);
        // A null pMethods tells SQLite there is nothing to close, so xClose will not come and the
        // string must be destroyed here.
        if (!f.real->pMethods) {
            f.shmPath.~basic_string();
            file->pMethods = nullptr;
            return rc;
        }
        self.Wrap(f.real->pMethods);
        file->pMethods = &self.methods_;
        return rc;
    }

    void Wrap(const sqlite3_io_methods* real) {
        // The table is filled at the first successful open; iVersion is zero until then.
        if (methods_.iVersion) return;
        methods_ = *real;
        methods_.xClose = [](sqlite3_file* file) {
            File& f = F(file);
            const int rc = f.real->pMethods->xClose(f.real);
            f.shmPath.~basic_string();
            return rc;
        };
        methods_.xRead = [](sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
            return F(file).real->pMethods->xRead(F(file).real, buffer, amount, offset);
        };
        methods_.xWrite = [](sqlite3_file* file, const void* data, int amount,
                             sqlite3_int64 offset) {
            if (Full(file)) return SQLITE_FULL;
            return F(file).real->pMethods->xWrite(F(file).real, data, amount, offset);
        };
        methods_.xTruncate = [](sqlite3_file* file, sqlite3_int64 size) {
            if (Full(file)) return SQLITE_FULL;
            return F(file).real->pMethods->xTruncate(F(file).real, size);
        };
        methods_.xSync = [](sqlite3_file* file, int flags) {
            return F(file).real->pMethods->xSync(F(file).real, flags);
        };
        methods_.xFileSize = [](sqlite3_file* file, sqlite3_int64* size) {
            return F(file).real->pMethods->xFileSize(F(file).real, size);
        };
        methods_.xLock = [](sqlite3_file* file, int level) {
            return F(file).real->pMethods->xLock(F(file).real, level);
        };
        methods_.xUnlock = [](sqlite3_file* file, int level) {
            return F(file).real->pMethods->xUnlock(F(file).real, level);
        };
        methods_.xCheckReservedLock = [](sqlite3_file* file, int* out) {
            return F(file).real->pMethods->xCheckReservedLock(F(file).real, out);
        };
        methods_.xFileControl = [](sqlite3_file* file, int op, void* arg) {
            return F(file).real->pMethods->xFileControl(F(file).real, op, arg);
        };
        methods_.xSectorSize = [](sqlite3_file* file) {
            return F(file).real->pMethods->xSectorSize(F(file).real);
        };
        methods_.xDeviceCharacteristics = [](sqlite3_file* file) {
            return F(file).real->pMethods->xDeviceCharacteristics(F(file).real);
        };
        methods_.xShmMap = [](sqlite3_file* file, int region, int size, int extend,
                              void volatile** out) {
            // Growing the index file needs disk space as any write does.
            if (Full(file)) {
                struct stat info {};
                const bool present = ::stat(F(file).shmPath.c_str(), &info) == 0;
                // Regions count from 0, so region 1 of 32768 bytes needs a file of 65536. Regions
                // the file already covers can still be mapped on a full disk.
                if (!present || info.st_size < static_cast<off_t>(region + 1) * size)
                    return SQLITE_IOERR_SHMSIZE;
            }
            return F(file).real->pMethods->xShmMap(F(file).real, region, size, extend, out);
        };
        methods_.xShmLock = [](sqlite3_file* file, int offset, int n, int flags) {
            return F(file).real->pMethods->xShmLock(F(file).real, offset, n, flags);
        };
        methods_.xShmBarrier = [](sqlite3_file* file) {
            F(file).real->pMethods->xShmBarrier(F(file).real);
        };
        methods_.xShmUnmap = [](sqlite3_file* file, int deleteFlag) {
            return F(file).real->pMethods->xShmUnmap(F(file).real, deleteFlag);
        };
        methods_.xFetch = [](sqlite3_file* file, sqlite3_int64 offset, int amount, void** out) {
            return F(file).real->pMethods->xFetch(F(file).real, offset, amount, out);
        };
        methods_.xUnfetch = [](sqlite3_file* file, sqlite3_int64 offset, void* page) {
            return F(file).real->pMethods->xUnfetch(F(file).real, offset, page);
        };
    }

    // The file methods receive just a file pointer, so Full reaches the flags through this.
    static inline FaultyDisk* current_ = nullptr;
    std::string folder_;
    sqlite3_vfs* real_ = nullptr;
    sqlite3_vfs vfs_{};
    sqlite3_io_methods methods_{};
};

}  // namespace zarvok_test
