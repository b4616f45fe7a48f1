/*
 * Searches and prints a drawing log without changing it: Calls copies matching entries, Count
 * tallies them, and ToText formats every entry in order.
 */
#include "DcRecord.h"

#include <cstdio>

std::vector<DcCall> DcRecord::Calls(const std::string& op) const
{
    std::vector<DcCall> out;
    for (const DcCall& c : calls)
        if (c.op == op)
            out.push_back(c);
    return out;
}

int DcRecord::Count(const std::string& op) const
{
    int n = 0;
    for (const DcCall& c : calls)
        n += c.op == op ? 1 : 0;
    return n;
}

std::string DcRecord::ToText() const
{
    std::string out;
    // Holds one short piece at a time; snprintf cuts longer ones, while the drawn text bypasses
    // it.
    char buf[128];
    for (const DcCall& c : calls) {
        std::snprintf(buf, sizeof buf, "[%d] %s", c.dc, c.op.c_str());
        out += buf;
        for (const CPoint& p : c.points) {
            std::snprintf(buf, sizeof buf, " (%d,%d)", p.x, p.y);
            out += buf;
        }
        // An empty TextOut still prints its quotes, which sets it apart from calls that carry no
        // text.
        if (!c.text.isEmpty() || c.op == "TextOut")
            out += " \"" + c.text.toStdString() + "\"";
        if (c.op == "TextOut") {
            std::snprintf(buf, sizeof buf, " h=%d w=%d esc=%d align=%u", c.font.lfHeight,
                c.font.lfWidth, c.font.lfEscapement, c.textAlign);
            out += buf;
        }
        out += '\n';
    }
    return out;
}
