// The floor of a batch row on N threads: libzint's encoding (with its raster for raster formats) plus the
// file system's cost of creating and writing a file of a given size, with nothing else a program does per
// row. usage: race_floor SYMBOLOGY FORMAT LIST FOLDER BYTES [THREADS [complete]] Prints "files_per_second
// encoding_share": the rows per wall-clock second, and the share of the threads' time that went into libzint.
// With "complete", each file is written unnamed and named once complete, as vantrel-batch writes them, so
// that a killed run leaves no partial file.
#include <zint.h>

#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace vantrel {

namespace {

using Clock = std::chrono::steady_clock;

struct SymbolDeleter {
    void operator()(zint_symbol* symbol) const { ZBarcode_Delete(symbol); }
};

struct Times {
    double encoding = 0;
    double writing = 0;
};

// Names the unnamed file `fd` as vantrel-batch does: directly where the kernel allows it, else through /proc.
bool nameUnnamed(int fd, const std::string& name) {
    if (::linkat(fd, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0)
        return true;
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    return (errno == ENOENT || errno == EPERM) &&
           ::linkat(AT_FDCWD, link.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0;
}

Times runShare(int symbology, bool raster, const std::vector<std::string>& rows, std::size_t first,
               std::size_t step, const std::string& folder, const std::string& extension,
               const std::vector<char>& bytes, bool complete) {
    Times times;
    for (std::size_t row = first; row < rows.size(); row += step) {
        const auto start = Clock::now();
        std::unique_ptr<zint_symbol, SymbolDeleter> symbol(ZBarcode_Create());
        symbol->symbology = symbology;
        symbol->height = 50;
        symbol->scale = 1;
        const auto* data = reinterpret_cast<const unsigned char*>(rows[row].data());
        const int length = int(rows[row].size());
        if (raster)
            ZBarcode_Encode_and_Buffer(symbol.get(), data, length, 0);
        else
            ZBarcode_Encode(symbol.get(), data, length);
        const auto encoded = Clock::now();
        const std::string name = folder + "/" + std::to_string(row + 1) + extension;
        const int fd = complete ? ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0644)
                                : ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != ssize_t(bytes.size()) ||
            (complete && !nameUnnamed(fd, name)) || ::close(fd) != 0) {
            std::perror(name.c_str());
            std::exit(1);
        }
        times.encoding += std::chrono::duration<double>(encoded - start).count();
        times.writing += std::chrono::duration<double>(Clock::now() - encoded).count();
    }
    return times;
}

} // namespace

} // namespace vantrel

int main(int argc, char** argv) {
    using namespace vantrel;
    if (argc < 6 || argc > 8 || (argc == 8 && std::string(argv[7]) != "complete")) {
        std::fprintf(stderr, "usage: race_floor SYMBOLOGY FORMAT LIST FOLDER BYTES [THREADS [complete]]\n");
        return 2;
    }
    // As in vantrel-batch: without a fixed threshold glibc returns the top of the heap after each
    // ZBarcode_Delete and faults it in again on the next row, which would slow the floor, not the disk.
    mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
    const int symbology = std::atoi(argv[1]);
    const std::string format = argv[2];
    const bool raster = format != "svg" && format != "eps" && format != "pdf";
    std::ifstream list(argv[3]);
    std::vector<std::string> rows;
    for (std::string line; std::getline(list, line);)
        rows.push_back(line);
    const std::vector<char> bytes(std::size_t(std::atol(argv[5])), 'x');
    const std::size_t threads = argc >= 7 ? std::size_t(std::atoi(argv[6])) : 2;
    const bool complete = argc == 8;
    if (rows.empty() || threads == 0) {
        std::fprintf(stderr, "race_floor: no rows, or no threads\n");
        return 2;
    }

    std::vector<Times> times(threads);
    std::vector<std::thread> workers;
    const auto start = Clock::now();
    for (std::size_t t = 0; t < threads; ++t)
        workers.emplace_back([&, t] {
            times[t] = runShare(symbology, raster, rows, t, threads, argv[4], "." + format, bytes, complete);
        });
    for (std::thread& worker : workers)
        worker.join();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    double encoding = 0;
    double total = 0;
    for (const Times& t : times) {
        encoding += t.encoding;
        total += t.encoding + t.writing;
    }
    std::printf("%.1f %.2f\n", double(rows.size()) / seconds, total > 0 ? encoding / total : 0.0);
    return 0;
}
