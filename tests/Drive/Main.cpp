/*
 * Launches the game through a Driver and answers each non-blank line of standard input with the
 * result of runCommand, flushed at once so that a caller on a pipe need not wait.
 */
#include "support/Commands.h"
#include "support/Driver.h"

#include <iostream>

using namespace annals;

int main(int argc, char** argv)
try {
    const std::optional<Options> options = Options::parse(Program::Driver, argc, argv);
    if (!options)
        return 0;
    Driver driver;
    driver.launch(*options);
    for (std::string line; std::getline(std::cin, line);)
        if (line.find_first_not_of(" \t\r") != std::string::npos)
            std::cout << runCommand(driver, line) << std::endl;
    return 0;
} catch (const std::exception& error) {
    std::cerr << "annals-drive: " << error.what() << '\n';
    return 1;
}
