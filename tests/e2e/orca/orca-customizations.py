# Loaded by Orca from its preferences folder: what it sends to speech and to the braille display
# also goes to files beside it, for the test to read.
import logging
import os

for name in ("speech", "braille"):
    handler = logging.FileHandler(os.path.join(os.environ["ORCA_RECORD"], name + ".log"),
                                  encoding="utf-8")
    handler.setFormatter(logging.Formatter("%(message)s"))
    logging.getLogger(name).addHandler(handler)
