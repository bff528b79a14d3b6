#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace annals {

/// A row of the service table in docs/PROTOCOL.md, as somebody who writes a server reads it.
struct DocumentedService {
    int number = 0;
    std::string direction; ///< "request", "push" or "none"
    std::string record;    ///< of the reply or the push; empty for "none"
};

/// The table that follows the heading "## Services", by service name. Throws when there is none, or a row is malformed.
inline std::map<std::string, DocumentedService> documentedServices(const std::filesystem::path& document)
{
    std::ifstream file(document);
    if (!file)
        throw std::runtime_error("cannot read " + document.string());

    const auto cells = [](const std::string& line) {
        std::vector<std::string> found;
        std::size_t begin = 1;
        for (std::size_t bar = line.find('|', begin); bar != std::string::npos; bar = line.find('|', begin)) {
            std::string cell = line.substr(begin, bar - begin);
            cell.erase(0, cell.find_first_not_of(' '));
            cell.erase(cell.find_last_not_of(' ') + 1);
            found.push_back(cell);
            begin = bar + 1;
        }
        return found;
    };
    const auto unquoted = [](const std::string& cell) {
        return cell.size() > 1 && cell.front() == '`' && cell.back() == '`' ? cell.substr(1, cell.size() - 2) : cell;
    };

    std::map<std::string, DocumentedService> services;
    std::string line;
    while (std::getline(file, line) && line != "## Services") {}
    bool inTable = false;
    while (std::getline(file, line)) {
        if (!line.starts_with('|')) {
            if (inTable)
                break;
            if (line.starts_with("## "))
                break;
            continue;
        }
        const auto row = cells(line);
        inTable = true;
        if (row.size() != 5)
            throw std::runtime_error("a row of the service table has not five cells: " + line);
        if (row[0] == "Service" || row[0].starts_with("---"))
            continue;
        const std::string record = row[3] == "none" ? std::string() : unquoted(row[3]);
        const auto [where, added] =
            services.emplace(unquoted(row[0]), DocumentedService{std::stoi(row[1]), row[2], record});
        if (!added)
            throw std::runtime_error("the service table names twice " + where->first);
    }
    if (services.empty())
        throw std::runtime_error(document.string() + " has no service table");
    return services;
}

} // namespace annals
