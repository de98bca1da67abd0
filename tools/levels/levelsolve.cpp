/*
 * Solves the chosen levels, or with --sheet draws them into one PNG picture. main declares the
 * options with their defaults and run picks the mode; a bad argument is thrown as an exception,
 * which main prints with the usage before it returns 2.
 */
#include <cstdio>

#include "levels/Batch.h"
#include "levels/ContactSheet.h"
#include "levels/Solver.h"

namespace {

constexpr const char* kUsage =
    "usage: levelsolve [--fresh] [--seconds S] [--seed N] [--jobs N] [--levels DIR] CHAPTER [LEVEL...]\n"
    "       levelsolve --sheet [--fallen] CHAPTER [LEVEL...] OUT.png";

bool run(levels::Batch& batch) {
    if (batch.words().empty()) throw std::invalid_argument("name a chapter");
    if (batch.has("--sheet")) {
        // This is a copy because pop_back destroys the word. The word has to go before files() is
        // called, since the remaining words name the chapter and its levels.
        const std::string picture = batch.words().back();
        if (!picture.ends_with(".png")) throw std::invalid_argument("name a PNG file");
        batch.words().pop_back();
        levels::saveContactSheet(batch.files(), picture, batch.has("--fallen"), batch.jobs());
        return true;
    }
    const levels::SolverOptions options{std::stod(batch.option("--seconds")),
                                        static_cast<unsigned>(std::stoi(batch.option("--seed"))), batch.has("--fresh")};
    // The run succeeds only if it yields as many results as there are files; otherwise the exit
    // code is 1.
    return batch.run([&](const levels::LevelFile& file) { return levels::solve(file, options); }).size() ==
           batch.files().size();
}

}  // namespace

int main(int argc, char** argv) try {
    levels::Batch batch(argc, argv,
                        {{"--sheet", ""}, {"--fallen", ""}, {"--fresh", ""}, {"--seconds", "15"}, {"--seed", "1"}});
    return run(batch) ? 0 : 1;
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n%s\n", error.what(), kUsage);
    return 2;
}
