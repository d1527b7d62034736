#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

// One record of a balance table. No getter fails: a missing key gives the caller's default or an empty value.
class Config {
public:
    template <class T>
    using ByKey = std::unordered_map<std::string, T>;

    double getDouble(const std::string& key, double defaultValue = 0) const;
    float getFloat(const std::string& key) const { return static_cast<float>(getDouble(key)); }
    int getInt(const std::string& key) const; // truncated
    const std::string& getString(const std::string& key) const;
    const std::vector<std::string>& getStringVec(const std::string& key) const;
    // One list serves every record: the next call overwrites it.
    const std::vector<int>& getIntVec(const std::string& key) const;
    void addString(const std::string& key, const std::string& value) { stringLists[key].push_back(value); }

    ByKey<double> numbers;
    ByKey<std::string> strings;
    ByKey<std::vector<double>> numberLists;
    ByKey<std::vector<std::string>> stringLists;
    std::map<std::string, Config> records;
    ByKey<std::vector<Config>> recordLists;
    std::vector<Config> children;
};
