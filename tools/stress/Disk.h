#pragma once

// Stands between the save database and the disk, to let a chosen write go wrong.
namespace stress::disk {

enum class Fault { Kill, Full };

// A new process inherits its parent's count.
void restartCount();
// Counted from 1, from now. A kill leaves that write half done; a full disk stays full, for every file.
void failAtWrite(int write, Fault fault);
int writesSoFar();

// Makes file permissions bind this process even when root runs it.
void obeyPermissions();

} // namespace stress::disk
