// Plays one profile with one seed for a number of days and writes the progress samples as JSON
// lines on stdout (progress lines on stderr). tools/balance_report runs it for every profile and
// seed and draws the report.
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <ctime>
#include <iostream>

#include "app/balance/BalanceRun.h"

using namespace Quillmoor::Zarvok;

int main(int argc, char** argv) {
    CLI::App app{"Zarvok balance run: one player profile over days, headless."};
    std::string profileName = "casual";
    std::uint64_t seed = 1;
    int days = 7;
    std::vector<std::string> names;
    for (const PlayProfile& profile : PlayProfiles()) names.push_back(profile.name);
    app.add_option("--profile", profileName, "Who plays: active, casual or idle")
        ->check(CLI::IsMember(names));
    app.add_option("--seed", seed, "Seed of the random numbers");
    app.add_option("--days", days, "Days to play")->check(CLI::Range(1, 365));
    CLI11_PARSE(app, argc, argv);
    // Days start at midnight of the time base on every machine, whatever its time zone.
    setenv("TZ", "UTC", 1);
    tzset();

    BalanceRunOptions options;
    options.profile = *FindPlayProfile(profileName);
    options.seed = seed;
    options.days = days;
    options.onDay = [&](int day) {
        std::cerr << profileName << " seed " << seed << ": day " << day << " of " << days
                  << std::endl;
    };
    for (const ProgressSample& sample : RunBalance(options))
        std::cout << SampleAsJsonLine(sample, profileName, seed) << '\n';
    return 0;
}
