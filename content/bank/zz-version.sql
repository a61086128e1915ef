-- The shipped bank is at version 21; the upgrade scripts take it on from there.
INSERT INTO versionNumber (versionNumber) VALUES (21);
