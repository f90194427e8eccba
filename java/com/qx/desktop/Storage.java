package com.qx.desktop;

import static java.nio.charset.StandardCharsets.UTF_8;

import java.io.IOException;
import java.net.URLEncoder;
import java.nio.file.Files;
import java.nio.file.NoSuchFileException;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;

/**
 * Small named texts that outlast the process, one to a file in a folder under the data folder. Any name is safe, and
 * a kill at any moment leaves either the old text or the new one.
 */
public final class Storage {
    private final String folder;

    public Storage(String folder) {
        this.folder = folder;
    }

    public synchronized void save(String name, byte[] text) {
        Path file = fileOf(name);
        Path draft = file.resolveSibling("draft");
        try {
            Files.createDirectories(file.getParent());
            Files.write(draft, text);
            Files.move(draft, file, StandardCopyOption.ATOMIC_MOVE);
        } catch (IOException problem) {
            report(problem);
        }
    }

    /** The text saved under that name, or null. */
    public synchronized String load(String name) {
        try {
            return new String(Files.readAllBytes(fileOf(name)), UTF_8);
        } catch (NoSuchFileException neverSaved) {
            return null;
        } catch (IOException problem) {
            report(problem);
            return null;
        }
    }

    public synchronized void remove(String name) {
        try {
            Files.deleteIfExists(fileOf(name));
        } catch (IOException problem) {
            report(problem);
        }
    }

    private Path fileOf(String name) {
        return Folders.data().resolve(folder).resolve(URLEncoder.encode(name, UTF_8) + ".txt");
    }

    private static void report(IOException problem) {
        System.err.println("Storage: " + problem);
    }
}
