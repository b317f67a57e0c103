#pragma once

#include <string>

// The planner page's files: the snapshots a player opened, kept by name in the
// core's memory (the page's core has no file system). The calculator's image
// reader reads them there, so a command names a file as on the command line
// and its messages name it the same way.
void SetPageFile(const std::string& strName, std::string strBytes);
void RemovePageFile(const std::string& strName);
// False when the page has no file of that name.
bool FindPageFile(const std::string& strName, std::string& strBytes);
