// A main for the fuzz targets in the test build, where libFuzzer is not at
// hand: it feeds each seed of the given folders, then mutated copies of the
// seeds (bytes flipped, cut, repeated, spliced), from a fixed random seed so
// a run repeats. A target that crashes or aborts fails the test; the input it
// failed on is written to "fuzz-replay-failure.bin" in the working folder.
//
//   fuzz_x [--mutations N] [--seconds S] <seed folder or file>...
#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QThreadPool>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <unistd.h>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

constexpr qint64 kMaxSeedBytes = 4 * 1024 * 1024;
constexpr int kMaxSeeds = 2000;
constexpr int kMaxInputBytes = 8 * 1024 * 1024;

// The input under test, for the signal handler.
const QByteArray* g_current = nullptr;
char g_what[256] = "";

void onFatalSignal(int sig)
{
    const char* head = "fuzz replay: the target failed on ";
    (void)!write(2, head, strlen(head));
    (void)!write(2, g_what, strlen(g_what));
    (void)!write(2, "\n", 1);
    if (g_current) {
        const int fd = ::open("fuzz-replay-failure.bin", O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd >= 0) {
            (void)!write(fd, g_current->constData(), size_t(g_current->size()));
            ::close(fd);
        }
    }
    signal(sig, SIG_DFL);
    raise(sig);
}

void run(const QByteArray& input, const char* what)
{
    snprintf(g_what, sizeof g_what, "%s", what);
    g_current = &input;
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.constData()), size_t(input.size()));
    g_current = nullptr;
}

QByteArray mutate(const QByteArray& seed, const std::vector<QByteArray>& seeds, std::mt19937& rng)
{
    QByteArray out = seed;
    const auto pick = [&rng](int n) { return n > 0 ? int(rng() % unsigned(n)) : 0; };
    const int steps = 1 + pick(4);
    for (int s = 0; s < steps; ++s) {
        switch (pick(6)) {
        case 0: // flip bits of a few bytes
            for (int i = 0, n = 1 + pick(8); i < n && !out.isEmpty(); ++i) {
                const int at = pick(out.size());
                out[at] = char(uchar(out[at]) ^ (1u << pick(8)));
            }
            break;
        case 1: // cut at a point
            out.truncate(pick(out.size() + 1));
            break;
        case 2: { // remove a run
            const int at = pick(out.size() + 1);
            out.remove(at, pick(out.size() - at + 1));
            break;
        }
        case 3: { // repeat a run
            const int at = pick(out.size() + 1);
            const QByteArray run = out.mid(at, 1 + pick(64));
            for (int i = 0, n = 1 + pick(16); i < n && out.size() < kMaxInputBytes / 2; ++i)
                out.insert(at, run);
            break;
        }
        case 4: { // special bytes
            static const char* specials[] = {"\0", "\xff", "-", "9999999999", "nan", "inf", "{", "<", "\"", "%", "1e308"};
            const char* sp = specials[pick(int(sizeof specials / sizeof *specials))];
            out.insert(pick(out.size() + 1), sp[0] ? QByteArray(sp) : QByteArray(1, '\0'));
            break;
        }
        default: { // splice with another seed
            const QByteArray& other = seeds[size_t(pick(int(seeds.size())))];
            out = out.left(pick(out.size() + 1)) + other.mid(pick(other.size() + 1));
            break;
        }
        }
    }
    if (out.size() > kMaxInputBytes)
        out.truncate(kMaxInputBytes);
    return out;
}

std::vector<QByteArray> readSeeds(const QStringList& paths, QStringList& names)
{
    std::vector<QByteArray> seeds;
    const auto add = [&](const QString& file) {
        QFile f(file);
        if (seeds.size() >= size_t(kMaxSeeds) || f.size() > kMaxSeedBytes || !f.open(QIODevice::ReadOnly))
            return;
        seeds.push_back(f.readAll());
        names << QFileInfo(file).fileName();
    };
    for (const QString& path : paths) {
        if (QFileInfo(path).isDir()) {
            QStringList files;
            QDirIterator it(path, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext())
                files << it.next();
            files.sort();
            for (const QString& file : files)
                add(file);
        } else if (QFileInfo(path).isFile()) {
            add(path);
        }
    }
    return seeds;
}

}

int main(int argc, char** argv)
{
    int mutations = 200;
    double seconds = 20;
    QStringList paths;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == "--mutations" && i + 1 < argc)
            mutations = std::clamp(atoi(argv[++i]), 0, 1000000);
        else if (arg == "--seconds" && i + 1 < argc)
            seconds = std::clamp(atof(argv[++i]), 0.0, 3600.0);
        else
            paths << arg;
    }
    for (int sig : {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL})
        signal(sig, onFatalSignal);

    QStringList names;
    std::vector<QByteArray> seeds = readSeeds(paths, names);
    // Without seeds the mutations start from small made-up inputs.
    if (seeds.empty()) {
        std::mt19937 rng(7);
        for (int n : {0, 1, 2, 16, 256, 4096}) {
            QByteArray bytes(n, '\0');
            for (char& c : bytes)
                c = char(rng());
            seeds.push_back(bytes);
            names << QStringLiteral("random-%1").arg(n);
        }
    }

    for (size_t i = 0; i < seeds.size(); ++i)
        run(seeds[i], qPrintable(QStringLiteral("seed %1").arg(names[int(i)])));

    // Mutations go round the seeds until the count or the time is spent.
    std::mt19937 rng(20261228);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    int done = 0;
    for (; done < mutations && std::chrono::steady_clock::now() < deadline; ++done) {
        const size_t base = size_t(done) % seeds.size();
        const QByteArray input = mutate(seeds[base], seeds, rng);
        run(input, qPrintable(QStringLiteral("mutation %1 of seed %2").arg(done).arg(names[int(base)])));
    }
    // Work a target left on the pool ends before the process's statics go.
    QThreadPool::globalInstance()->waitForDone();
    printf("fuzz replay: %zu seeds and %d mutations ran\n", seeds.size(), done);
    return 0;
}
