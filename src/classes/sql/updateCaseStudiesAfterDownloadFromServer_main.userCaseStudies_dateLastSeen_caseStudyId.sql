-- The received case study and every earlier one of the user's test type read as seen at that date.
UPDATE main.userCaseStudies SET dateLastSeen = @dateLastSeen
WHERE userId = @userId AND caseStudyId IN (
  SELECT c.id FROM main.caseStudies c
  WHERE c.testTypeId = (SELECT u.testTypeId FROM main.users u WHERE u.id = @userId)
    AND c.sequenceNumber <= (SELECT r.sequenceNumber FROM main.caseStudies r WHERE r.id = @caseStudyId LIMIT 1))
