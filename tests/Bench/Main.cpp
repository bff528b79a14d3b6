// The benchmarks, and the short programs that the start-up figures time in a process of their own.

#include "Bench/Figures.h"

#include <benchmark/benchmark.h>

#include <cstring>

int main(int argc, char** argv)
{
    constexpr std::string_view child = "--child=";
    if (argc == 2 && std::string_view(argv[1]).starts_with(child))
        return annals::runChild(std::string_view(argv[1]).substr(child.size()));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
