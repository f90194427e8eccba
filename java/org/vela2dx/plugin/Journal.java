package org.vela2dx.plugin;

import static java.nio.file.StandardOpenOption.APPEND;
import static java.nio.file.StandardOpenOption.CREATE;

import com.qx.desktop.Folders;
import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.time.Instant;
import java.util.StringJoiner;

/**
 * A file in the data folder in which a desktop plug-in notes what a real one would have sent away. Each entry is one
 * line: the time, then its fields, separated by tabs.
 */
final class Journal {
    private final String fileName;

    Journal(String fileName) {
        this.fileName = fileName;
    }

    synchronized void note(Object... fields) {
        StringJoiner line = new StringJoiner("\t", "", "\n").add(Instant.now().toString());
        for (Object field : fields)
            line.add(String.valueOf(field).replaceAll("[\t\r\n]", " "));
        try {
            Files.write(Folders.data().resolve(fileName), line.toString().getBytes(StandardCharsets.UTF_8), CREATE,
                        APPEND);
        } catch (IOException problem) {
            System.err.println("Journal: " + problem);
        }
    }
}
