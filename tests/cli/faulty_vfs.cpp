#include "faulty_vfs.h"

#include <cerrno>
#include <map>
#include <memory>
#include <mutex>

namespace aptiquiz::cli::testing {

namespace {

sqlite3_vfs* Base() {
    static sqlite3_vfs* base = sqlite3_vfs_find(nullptr);
    return base;
}

// Each kind of file the base VFS opens gets a copy of its methods whose
// write can fail; the copy remembers the original.
std::map<const sqlite3_io_methods*, const sqlite3_io_methods*>& Originals() {
    static std::map<const sqlite3_io_methods*, const sqlite3_io_methods*> originals;
    return originals;
}

std::mutex& Lock() {
    static std::mutex lock;
    return lock;
}

int FaultyWrite(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    if (Faults().diskFull) return SQLITE_FULL;
    const sqlite3_io_methods* original = nullptr;
    {
        std::lock_guard<std::mutex> guard(Lock());
        original = Originals().at(file->pMethods);
    }
    return original->xWrite(file, data, amount, offset);
}

int FaultyShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** memory) {
    if (Faults().shmFull) {
        errno = ENOSPC;
        return SQLITE_IOERR_SHMSIZE;
    }
    const sqlite3_io_methods* original = nullptr;
    {
        std::lock_guard<std::mutex> guard(Lock());
        original = Originals().at(file->pMethods);
    }
    return original->xShmMap(file, region, size, extend, memory);
}

int FaultySleep(sqlite3_vfs*, int micros) {
    ++Faults().sleeps;
    return Base()->xSleep(Base(), micros);
}

int FaultyLastError(sqlite3_vfs*, int, char*) {
    return Faults().shmFull ? ENOSPC : errno;
}

const sqlite3_io_methods* FaultyMethods(const sqlite3_io_methods* original) {
    static std::map<const sqlite3_io_methods*, std::unique_ptr<sqlite3_io_methods>> copies;
    std::lock_guard<std::mutex> guard(Lock());
    auto& copy = copies[original];
    if (!copy) {
        copy = std::make_unique<sqlite3_io_methods>(*original);
        copy->xWrite = FaultyWrite;
        if (copy->iVersion >= 2 && copy->xShmMap != nullptr) copy->xShmMap = FaultyShmMap;
        Originals()[copy.get()] = original;
    }
    return copy.get();
}

int FaultyOpen(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    if (Faults().readOnlyFs) {
        // As on a read-only mount: the database opens read-only, and no
        // journal, WAL or shared-memory file can be made.
        if ((flags & SQLITE_OPEN_MAIN_DB) == 0) return SQLITE_CANTOPEN;
        flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    }
    const int opened = Base()->xOpen(Base(), name, file, flags, outFlags);
    if (opened == SQLITE_OK && file->pMethods != nullptr) {
        file->pMethods = FaultyMethods(file->pMethods);
    }
    return opened;
}

sqlite3_vfs* Registered() {
    static sqlite3_vfs* vfs = [] {
        auto* faulty = new sqlite3_vfs(*Base());
        faulty->zName = "aptiquiz-faulty";
        faulty->xOpen = FaultyOpen;
        faulty->xSleep = FaultySleep;
        faulty->xGetLastError = FaultyLastError;
        faulty->pNext = nullptr;
        sqlite3_vfs_register(faulty, 0);
        return faulty;
    }();
    return vfs;
}

}  // namespace

const char* FaultyVfsName() {
    return Registered()->zName;
}

FaultyVfs& Faults() {
    static FaultyVfs faults;
    return faults;
}

}  // namespace aptiquiz::cli::testing
