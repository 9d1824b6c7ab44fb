// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "app/roll_json.h"

#include <cstdio>

namespace
{

std::string number(double value)
{
    // Enough digits to tell any two levels apart, and never an exponent a reader of
    // plain JSON would trip on below a million.
    char text[32];
    // With %.6g the value keeps six significant digits, so 20.123456 is written as 20.1235 and 100
    // as plain 100.
    std::snprintf(text, sizeof text, "%.6g", value);
    return text;
}

// These two verdicts are the ones without an evidence figure worth writing; table_json writes null
// for them instead.
bool weighed(vexel::evidence_verdict verdict)
{
    return verdict != vexel::evidence_verdict::nothing_to_test &&
           verdict != vexel::evidence_verdict::impossible_draw;
}

std::string table_json(const vexel::table_report& table)
{
    // Fields go in a fixed order: die, kind, counts, evidence, verdict; any kind other than digits
    // is written as colour.
    std::string out = "{\"die\": " + std::to_string(table.die) + ", \"kind\": ";
    out += table.kind == vexel::table_kind::digits ? "\"digit\"" : "\"colour\"";
    out += ", \"counts\": [";
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        if (i > 0)
            out += ", ";
        out += std::to_string(table.rows[i].count);
    }
    out += "], \"evidence\": ";
    out += weighed(table.verdict) ? number(table.corrected_evidence) : "null";
    out += R"(, "verdict": ")";
    out += vexel::verdict_key(table.verdict);
    return out + "\"}";
}

} // namespace

std::string json_string(std::string_view text)
{
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte == 0x7f) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string roll_json(const vexel::statistics_report& report, std::optional<std::uint64_t> seed,
                      std::string_view against)
{
    // against goes through json_string because it can be a file name; seed is a bare number, or
    // null when there is none.
    std::string out = "{\"rolls\": " + std::to_string(report.rolls) +
                      ", \"seed\": " + (seed ? std::to_string(*seed) : std::string("null")) +
                      ", \"against\": " + json_string(against) + ", \"tables\": [";
    for (std::size_t i = 0; i < report.tables.size(); ++i) {
        if (i > 0)
            out += ", ";
        out += table_json(report.tables[i]);
    }
    return out + "]}\n";
}
